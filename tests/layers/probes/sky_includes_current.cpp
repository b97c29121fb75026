// A source of the sky over a place that reaches into the current rules.
#include "current/current.h"
#include "sky/sky.h"
