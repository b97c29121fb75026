// A source of the current rules that reaches up into the month layer.
#include "current/current.h"
#include "month/rules.h"
