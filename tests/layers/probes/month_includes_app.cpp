// A month source that reaches up into the program.
#include "month/month.h"
#include "app/ZARIMEK.h"
