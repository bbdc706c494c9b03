#pragma once

// The tablet edit's calculator: a chain of numbers and operators ("+", "-",
// "*", "/") evaluated strictly from left to right, starting from 0 with an
// implicit "+" ("3+4*2" is 14).

#include <QString>

struct MChainResult
{
    double value = 0;
    int numbers = 0; // how many numbers were read; a calculation needs two
};

MChainResult EvaluateChain(const QString &text);
