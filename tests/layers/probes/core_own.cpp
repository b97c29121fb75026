// A source of the window layer: its own folder and the public headers
// of what it links.
#include "platform/backend.h"
#include "platform/core/layer.h"
#include "platform/gfx/gfx.h"
#include "platform/image/image.h"
#include "platform/resource.h"
#include "platform/zwin.h"
#include "text/cp932.h"
