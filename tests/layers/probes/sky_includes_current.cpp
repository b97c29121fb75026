// A source of the sky over a place that reaches into the current rules.
#include "sky/sky.h"
#include "current/current.h"
