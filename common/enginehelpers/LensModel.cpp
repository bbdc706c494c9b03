#include "common/enginehelpers/LensModel.h"

#include <cmath>

namespace {

double radiusSquared(const MPunkt &p, const MPunkt &c)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return dx * dx + dy * dy;
}

} // namespace

double RadialLensFactor(const MPunkt &p, const MPunkt &c, double k)
{
    return 1.0 - k * radiusSquared(p, c);
}

MPunkt LensDistortPoint(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(c.x + (p.x - c.x) * f, c.y + (p.y - c.y) * f, p.z);
}

MPunkt RadialLensShift(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(p.x - (p.x - c.x) * f, p.y - (p.y - c.y) * f, p.z);
}

MPunkt LensInverseDirect(const MPunkt &p, const MPunkt &c, double k)
{
    const double f = RadialLensFactor(p, c, k);
    return MPunktXYZ(c.x + (p.x - c.x) / f, c.y + (p.y - c.y) / f, p.z);
}

MPunkt LensInverseChecked(const MPunkt &p, const MPunkt &c, double k)
{
    if (SameValue5(radiusSquared(p, c), 0.0) || k < 2e-16)
        return p;
    return LensInverseDirect(p, c, k);
}

MPunkt LensUndistortPoint(const MPunkt &p, const MPunkt &c, double k, int stepLimit,
                          double tolerance, bool &ok)
{
    MPunkt q = LensInverseDirect(p, c, k);
    double e = 0.0;
    double previous = 0.0;
    int count = 0;
    do {
        const MPunkt distorted = LensDistortPoint(q, c, k);
        e = std::hypot(distorted.x - p.x, distorted.y - p.y);
        if (!std::isfinite(e))
            break;
        double g = 1.0;
        if (count > 0 && previous > 0.0) {
            g = e / previous;
            if (g >= 1.0)
                g = 1.0;
        }
        if (e > tolerance) {
            q.x += (p.x - distorted.x) * g;
            q.y += (p.y - distorted.y) * g;
        }
        previous = e;
        ++count;
    } while (!(e <= tolerance || count >= stepLimit));

    ok = std::isfinite(e) && e <= tolerance;
    if (!ok)
        return LensInverseChecked(p, c, k);
    return q;
}
