#pragma once

#include "child_process.h"

// The parameter an Execute row passes for the active file fileName: "*.*" at its start gives the
// file's name, exactly "*." the name without its extension, anything else stands as it is.
QString GETPARAMETER(const QString& parameter, const QString& fileName);

// The program and arguments for a row's Executable and (already resolved) parameter. The
// executable "zsh" stood for "open the named application"; here the desktop's opener opens it.
CommandLine executeCommand(const QString& executable, const QString& parameter);
