#pragma once

// The laser distance meter as the main window uses it. No device is
// supported on this platform: the default device reports itself missing,
// so the first laser command ends in the communication message.

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// A failure of the laser server or its device.
class ELaserError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class MLaserDevice
{
public:
    virtual ~MLaserDevice() = default;
    // Each may throw ELaserError.
    virtual void Connect() = 0;
    virtual void init(const QString &resourceFile) = 0;
    virtual void LaserExecute(int device) = 0;
    virtual void LaserReconnect() = 0;
    virtual void LaserDisconnect() = 0;
    virtual void setAutoConnect(bool on) = 0;

    std::function<void(bool connected)> OnLaserConnectionChanged;
    std::function<void(double value)> OnLaserValueReceived;
    std::function<void(int key)> OnLaserKeyPressed;
};

// The device of this platform: not available.
class MUnavailableLaserDevice : public MLaserDevice
{
public:
    void Connect() override;
    void init(const QString &) override { }
    void LaserExecute(int) override;
    void LaserReconnect() override;
    void LaserDisconnect() override { }
    void setAutoConnect(bool) override { }
};

using MLaserDeviceFactory = std::function<std::unique_ptr<MLaserDevice>()>;
