/*
 * Implements the terminal progress bar and the run prompts that keep messages from mixing with it.
 * The bar is one line, rewritten after a carriage return and blanked before any message or
 * question. Ctrl-C and the termination signals are read through a TerminationSignals object made
 * at the first show().
 */
#include "cli/terminalprogress.h"

#include "cli/runtexts.h"
#include "cli/texts.h"

#include <QTextStream>

namespace moravel {

namespace {

// The bar's width in cells; the percentage picks how many of them are filled.
constexpr int barCells = 30;

} // namespace

TerminalProgress::TerminalProgress(QTextStream& err, bool drawBar)
    : m_err(err), m_drawBar(drawBar) {}

TerminalProgress::~TerminalProgress() {
    clearLine();
}

// The signal object is created once and kept until the object is destroyed; each later show() only
// clears an interrupt left over from before.
void TerminalProgress::show() {
    if (m_signals == nullptr) {
        // Handled with restarting reads: a question being read when Ctrl-C comes goes on being
        // read.
        m_signals = std::make_unique<TerminationSignals>(TerminationSignals::Delivery::Polled);
    }
    m_signals->clearInterrupted();
}

void TerminalProgress::hide() {
    clearLine();
}

// Example: position 1 of 2 gives 50 percent and fills 15 of the 30 cells, as
// "[###############...............]  50 %  1 / 2". The percentage is truncated, so 2 of 3 shows
// 66. Without a bar, or with a total of zero or less, nothing is drawn.
void TerminalProgress::setProgress(int position, int total) {
    if (!m_drawBar || total <= 0) {
        return;
    }
    const auto percent = static_cast<int>(position * 100.0 / total);
    const int filled = percent * barCells / 100;
    const QString bar = QStringLiteral("\r[%1%2] %3 %  %4 / %5")
                            .arg(QString(filled, u'#'), QString(barCells - filled, u'.'))
                            .arg(percent, 3)
                            .arg(position)
                            .arg(total);
    m_err << bar;
    m_err.flush();
    // The width kept for clearLine() leaves out the leading carriage return.
    m_barWidth = bar.size() - 1;
}

bool TerminalProgress::cancelPressed() const {
    // Before the first show() there is no signal object, so Ctrl-C cannot have been seen and the
    // answer is false.
    return m_signals != nullptr && m_signals->interrupted();
}

void TerminalProgress::clearCancel() {
    if (m_signals != nullptr) {
        m_signals->clearInterrupted();
    }
}

bool TerminalProgress::mustStop() const {
    return m_signals != nullptr && m_signals->terminated();
}

void TerminalProgress::clearLine() {
    // Acts only when a bar is on the line: blanks as wide as the bar overwrite it, and the second
    // carriage return puts the cursor back so the next text starts at the first column.
    if (m_barWidth > 0) {
        m_err << u'\r' << QString(m_barWidth, u' ') << u'\r';
        m_err.flush();
        m_barWidth = 0;
    }
}

void RunPrompts::showMessage(const QString& text) {
    m_progress.clearLine();
    m_prompts.showMessage(text);
}

void RunPrompts::showWarning(const QString& text) {
    m_progress.clearLine();
    m_prompts.showWarning(text);
}

bool RunPrompts::confirmYesNo(const QString& text) {
    m_progress.clearLine();
    // With --yes, the question and its answer are echoed to standard error as if typed, and the
    // wrapped prompts are never asked.
    if (m_answerYes) {
        m_err << text << clitexts::askYesNo() << clitexts::answeredYes() << u'\n';
        m_err.flush();
        return true;
    }
    return m_prompts.confirmYesNo(text);
}

// Passed straight through, without taking the bar off the line first.
bool RunPrompts::browseForFolder(QString& folder) {
    return m_prompts.browseForFolder(folder);
}

} // namespace moravel
