#pragma once

#include <QString>

// The folder that holds quillpad.ini and the highlighter files, ending in "/": the folder named by
// the environment variable QUILLPAD_CONFIG_DIR, else the user's configuration folder for Quillpad.
// It never depends on the working folder, which the terminal's "CD" changes.
QString configFolder();
