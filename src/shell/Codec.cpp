#include "shell/Codec.h"
// placeholder: replaced by the codec implementation
