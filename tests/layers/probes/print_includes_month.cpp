// A print source that reaches into the month models it is meant not to know.
#include "month/month.h"
#include "print/print.h"
