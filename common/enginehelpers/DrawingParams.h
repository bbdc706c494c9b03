#pragma once

// The default drawing parameters of new drawn items.

#include "common/records/Records.h"

// Width 1, black solid pen, type 1, white fill, weighting 1, with base line,
// no bounds check, a normal deduction; layer 0, no owner, standard
// priority, the first snap kind.
void InitParams(CommonStructs::MParams &params, CommonStructs::MSteuerParam &control);
// Points at the origin, the default parameters, then type 2 (a line) with
// the bounds check.
void InitLinie(CommonStructs::MLinie &line);
// p1..P4 at the origin, constant, no reference points, the default
// parameters; the centre, radius and area fields are left as they are.
void InitBogen(CommonStructs::MBogen &arc);
// p1 and p2 at the origin, width 1, black solid pen, layer 0, no owner,
// standard priority, the first snap kind; the other fields are left.
void InitRechteck(CommonStructs::MRechteck &rectangle);
