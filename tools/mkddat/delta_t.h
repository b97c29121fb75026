// delta_t.h -- Delta T = TT - UT, in seconds.
#pragma once

namespace zarimek::mkddat {

// Delta T in seconds for a Julian Day (UT or TT: the difference does not
// matter at this accuracy).  Espenak and Meeus' polynomials, valid 1860-2050.
double delta_t_seconds(double jd);

} // namespace zarimek::mkddat
