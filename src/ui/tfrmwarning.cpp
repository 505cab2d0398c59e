#include "ui/tfrmwarning.h"

#include "ui/placement.h"
#include "ui/texts.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace moravel {

TfrmWarning::TfrmWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(texts::confirmActionsCaption());
    setModal(true);

    frame = new QGroupBox(texts::confirmActionsFrame(), this);
    frame->setObjectName(QStringLiteral("frame"));
    // The usual size, wider where the frame's caption needs it (a translation may be longer).
    const int width = std::max(442, frame->minimumSizeHint().width());
    setFixedSize(width, 207);
    frame->setGeometry(0, 0, width, 207);

    reOne = new QTextEdit(frame);
    reOne->setObjectName(QStringLiteral("reOne"));
    reOne->setReadOnly(true);
    reOne->setLineWrapMode(QTextEdit::NoWrap);
    reOne->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    reOne->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    reOne->setFont(font);
    reOne->document()->setDefaultFont(font);
    placeInParent(*reOne, QRect(15, 32, width - 32, 128));

    cmdOK = new QPushButton(texts::okButton(), frame);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmWarning::cmdOKClick);

    cmdCancel = new QPushButton(texts::cancelButton(), frame);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Both at the lower right, Cancel last, each as wide as its caption needs.
    const int cancelWidth = buttonWidth(*cmdCancel, 75);
    const int okWidth = buttonWidth(*cmdOK, 75);
    const int cancelLeft = width - 17 - cancelWidth;
    placeInParent(*cmdCancel, QRect(cancelLeft, 166, cancelWidth, 25));
    placeInParent(*cmdOK, QRect(cancelLeft - 6 - okWidth, 166, okWidth, 25));
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmWarning::cmdCancelClick);
}

bool TfrmWarning::confirm(const QList<SummaryLine>& lines) {
    confirmed = false;
    setLines(lines);
    exec();
    return confirmed;
}

void TfrmWarning::setLines(const QList<SummaryLine>& lines) {
    reOne->clear();
    QTextCursor cursor(reOne->document());
    bool first = true;
    for (const SummaryLine& line : lines) {
        QTextCharFormat format;
        // Only the red of what cannot be undone is fixed; the other lines take the text colour
        // of the palette in force when they are drawn, so a dark theme shows them light.
        if (line.colour == SummaryLine::Colour::Red) {
            format.setForeground(QColor(Qt::red));
        }
        format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        if (!first) {
            cursor.insertBlock(QTextBlockFormat(), format);
        }
        cursor.insertText(line.text, format);
        first = false;
    }
}

bool TfrmWarning::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

void TfrmWarning::keyPressEvent(QKeyEvent* event) {
    // Esc presses Cancel, so that every way out sets `confirmed`.
    if (event->matches(QKeySequence::Cancel)) {
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmWarning::showEvent(QShowEvent* event) {
    centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfrmWarning::cmdOKClick() {
    confirmed = true;
    accept();
}

void TfrmWarning::cmdCancelClick() {
    confirmed = false;
    reject();
}

void TfrmWarning::FormActivate() {
    cmdOK->setFocus();
}

} // namespace moravel
