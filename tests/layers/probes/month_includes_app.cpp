// A month source that reaches up into the program.
#include "app/ZARIMEK.h"
#include "month/month.h"
