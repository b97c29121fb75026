// A month source: its own folder, the public headers of what it links.
#include "calendar/calendar.h"
#include "current/current.h"
#include "month/kyureki_labels.h"
#include "month/month.h"
#include "month/rules.h"
