/*
 * Asks the update service for the newest version code, sending the telemetry text, and only offers
 * the download page when notices are on, the code is higher than the running one and the user says
 * Yes. Both entry points open their page through openPage, which shows the address in a message
 * when no browser takes it. A failed request is shown to the user and counts as "keep running".
 */
#include "executor/updatecheck.h"

#include "engine/errorcontrol.h"
#include "executor/texts.h"
#include "platform/prompts.h"
#include "platform/updateservice.h"
#include "platform/urlopener.h"
#include "storage/global.h"

namespace moravel {

namespace {
bool openPage(const QUrl& url, Prompts& prompts, UrlOpener& opener) {
    if (opener.openUrl(url)) {
        return true;
    }
    // The user can still copy the address from the message.
    prompts.showMessage(texts::pageNotOpened(url.toString()));
    return false;
}
} // namespace

bool checkForUpdate(const global& state, Prompts& prompts, UrlOpener& opener,
                    const UpdateService& service) {
    // The request goes out after every run, whatever chkForUpdates says: the service counts
    // the telemetry.
    std::int32_t latest = 0;
    errorControl error;
    if (!service.latestVersionCode(state.telemetryString(), latest, error)) {
        prompts.showMessage(error.message);
        return false;
    }
    // Notices off, or an equal or older code, ends the step quietly: with versionCode 12, a reply
    // of 12 returns false here and 13 goes on to the question.
    if (!state.chkForUpdates || latest <= state.versionCode) {
        return false;
    }
    if (!prompts.confirmYesNo(texts::newerVersionQuestion())) {
        return false;
    }
    // The download address is built anew with the telemetry, and the result is true only when a
    // browser actually took the page.
    return openPage(service.downloadPageUrl(state.telemetryString()), prompts, opener);
}

void openFeedbackSite(const global& state, const QString& feedbackHost, Prompts& prompts,
                      UrlOpener& opener) {
    const QUrl url = feedbackPageUrl(feedbackHost, state.telemetryString());
    if (url.isEmpty()) {
        prompts.showMessage(texts::noSupportSite());
        return;
    }
    openPage(url, prompts, opener);
}

} // namespace moravel
