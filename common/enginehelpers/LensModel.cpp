#include "common/enginehelpers/LensModel.h"

#include <cmath>

namespace {

double radiusSquared(const MPunkt &p, const MPunkt &c)
{
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return dx * dx + dy * dy;
}

bool isFinitePoint(const MPunkt &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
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
    // The point to reach, the distortion of the estimate, and the estimate,
    // which starts at the point itself. A step that leaves the finite
    // numbers (a factor of 0 has no inverse) is an error: the estimate as it
    // stood is the answer.
    struct
    {
        MPunkt target;
        MPunkt distorted;
        MPunkt estimate;
    } work{p, p, p};
    ok = false;
    const MPunkt direct = LensInverseDirect(p, c, k);
    if (!isFinitePoint(direct))
        return work.estimate;
    work.estimate = direct;
    double e = 0.0;
    double previous = 0.0;
    int count = 0;
    do {
        work.distorted = LensDistortPoint(work.estimate, c, k);
        e = std::hypot(work.distorted.x - work.target.x, work.distorted.y - work.target.y);
        if (!std::isfinite(e))
            return work.estimate;
        double g = 1.0;
        if (count > 0 && previous > 0.0) {
            g = e / previous;
            if (g >= 1.0)
                g = 1.0;
        }
        if (e > tolerance) {
            MPunkt next = work.estimate;
            next.x += (work.target.x - work.distorted.x) * g;
            next.y += (work.target.y - work.distorted.y) * g;
            if (!isFinitePoint(next))
                return work.estimate;
            work.estimate = next;
        }
        previous = e;
        ++count;
    } while (!(e <= tolerance || count >= stepLimit));

    ok = e <= tolerance;
    if (!ok)
        return LensInverseChecked(p, c, k);
    return work.estimate;
}
