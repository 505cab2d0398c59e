// Every test program that links moravel_testsupport installs the catalogues as the programs do,
// once its application object exists: under the tests' C locale that is the English catalogue,
// which gives English its singular forms ("1 item will be archived").
#include "platform/translations.h"

#include <QCoreApplication>

namespace {

void installCatalogues() {
    moravel::installTranslations(*QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCatalogues)
