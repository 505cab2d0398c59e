#include "cli/terminalprompts.h"

#include "cli/texts.h"
#include "engine/shownname.h"

#include <QTextStream>

namespace moravel {

// A message may quote a name, and a name may hold what steers the terminal: each such
// character is shown as "?", never sent as it is.

void TerminalPrompts::showMessage(const QString& text) {
    m_messages << shownMessage(text) << u'\n';
    m_messages.flush();
}

void TerminalPrompts::showWarning(const QString& text) {
    m_messages << clitexts::warningPrefix() << shownMessage(text) << u'\n';
    m_messages.flush();
}

bool TerminalPrompts::confirmYesNo(const QString& text) {
    m_messages << shownMessage(text) << clitexts::askYesNo();
    if (m_answers == nullptr) {
        m_messages << clitexts::noTerminalAnswersNo() << u'\n';
        m_messages.flush();
        return false;
    }
    m_messages.flush();
    // The person's own language's letter and word, and the English ones, which a script or a
    // habit may give whatever the language. Enter alone is No, whatever a catalogue holds.
    const QString answer = m_answers->readLine().trimmed().toLower();
    return !answer.isEmpty() &&
           (answer == QLatin1String("y") || answer == QLatin1String("yes") ||
            answer == clitexts::yesLetter().toLower() || answer == clitexts::yesWord().toLower());
}

bool TerminalPrompts::browseForFolder(QString& /*folder*/) {
    return false;
}

} // namespace moravel
