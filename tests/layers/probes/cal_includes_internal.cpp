// A program (linked as zarimek-cal is) that reaches into the d.dat reader.
#include "calendar/calendar.h"
#include "calendar/ddat_file.h"
#include "month/month.h"
