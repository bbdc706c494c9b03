#pragma once

// The radial lens model of the picture correction: about the centre c with
// the coefficient k, a point at r² = |p - c|² is scaled by f = 1 - k·r².
// z is carried along unchanged.

#include "common/records/Punkt.h"

double RadialLensFactor(const MPunkt &p, const MPunkt &c, double k);
// c + (p - c)·f
MPunkt LensDistortPoint(const MPunkt &p, const MPunkt &c, double k);
// p - (p - c)·f
MPunkt RadialLensShift(const MPunkt &p, const MPunkt &c, double k);
// c + (p - c) / f
MPunkt LensInverseDirect(const MPunkt &p, const MPunkt &c, double k);
// p itself at the centre (at 5 decimals) or for k below 2e-16, else the
// direct inverse.
MPunkt LensInverseChecked(const MPunkt &p, const MPunkt &c, double k);
// The point that LensDistortPoint takes to p, found by damped steps until
// it is within the tolerance or the step limit is reached; ok tells which.
// Without convergence the checked inverse stands in; when a step has no
// finite value (a factor of 0), the last finite estimate (at first p).
MPunkt LensUndistortPoint(const MPunkt &p, const MPunkt &c, double k, int stepLimit,
                          double tolerance, bool &ok);
