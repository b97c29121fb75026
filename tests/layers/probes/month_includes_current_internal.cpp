// A month source that reaches into an internal header of the current rules.
#include "current/current.h"
#include "current/month_rule.h"
