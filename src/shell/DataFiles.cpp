#include "shell/DataFiles.h"
// placeholder: replaced by the data file implementation
