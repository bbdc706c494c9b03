#include "formdesigner/forms/LaserDevice.h"

namespace {
[[noreturn]] void unavailable()
{
    throw ELaserError("no laser distance meter is supported");
}
} // namespace

void MUnavailableLaserDevice::Connect()
{
    unavailable();
}

void MUnavailableLaserDevice::LaserExecute(int)
{
    unavailable();
}

void MUnavailableLaserDevice::LaserReconnect()
{
    unavailable();
}
