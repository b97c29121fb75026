// A source of the window layer that reaches into a backend.
#include "platform/backend.h"
#include "platform/headless/script.h"
