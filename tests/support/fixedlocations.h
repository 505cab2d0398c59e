#pragma once

#include "platform/locations.h"

#include <QString>

namespace moravel {

// Folders given by the caller; tests use it to give the shared desktop a folder of its own.
class FixedLocations final : public Locations {
public:
    QString userDesktop;
    QString commonDesktop;
    QString data;
    QString documents;
    QString startup;

    QString desktopFolder(bool common) const override {
        return common ? commonDesktop : userDesktop;
    }
    QString dataFolder() const override { return data; }
    QString documentsFolder() const override { return documents; }
    QString startupFolder() const override { return startup; }
};

} // namespace moravel
