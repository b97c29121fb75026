// A program (linked as zarimek-cal is) that reaches into the sky's tracks.
#include "sky/sky.h"
#include "sky/track.h"
