// Every storage layout the runtime shares with compiled code, one header per block.
#pragma once
#include "layout/item.h"
#include "layout/record.h"
#include "layout/array.h"
#include "layout/file.h"
#include "layout/table.h"
#include "layout/xtable.h"
