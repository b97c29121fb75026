// A print source: its own folder, cairo and Pango.
#include "print/draw.h"
#include "print/print.h"

#include <pango/pangocairo.h>
