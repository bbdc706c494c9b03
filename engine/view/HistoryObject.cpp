#include "engine/view/HistoryObject.h"

#include "engine/model/Base.h"

twHistoryObject::~twHistoryObject()
{
    for (auto &package : m_packages)
        twBase::FreePackage(*package);
}

void twHistoryObject::Add(std::unique_ptr<MHistoryPaket> package)
{
    if (package)
        m_packages.push_back(std::move(package));
}
