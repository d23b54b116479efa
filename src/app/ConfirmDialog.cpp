/*
 * Implements the shared warning and question dialog. ask fills in the caption, the message and
 * optional details, stores the pending action, and shows the dialog without blocking. OK runs
 * confirm, which accepts and then emits the signal for the stored action. The width is fixed, and
 * fitHeight recomputes the height each time the details fold in or out, never going below
 * FoldedHeight.
 */
#include "app/ConfirmDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Fixed width in pixels; fitHeight also lays the dialog out at this width to find the wrapped
// message's height.
constexpr int DialogWidth = 334;
constexpr int FoldedHeight = 161; // with a message of a few lines
// The details box shows this many text lines before it scrolls.
constexpr int DetailsLines = 5;

} // namespace

ConfirmDialog::ConfirmDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_message(new QLabel)
    , m_ok(new QPushButton(QStringLiteral("确定")))
    , m_cancel(new QPushButton(QStringLiteral("取消")))
    , m_detailsButton(new QPushButton(QStringLiteral("详细信息")))
    , m_details(new QPlainTextEdit)
{
    setWindowTitle(QStringLiteral("警告"));
    setWindowModality(Qt::ApplicationModal);

    auto *picture = new QLabel;
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    picture->setAlignment(Qt::AlignTop);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *text = new QHBoxLayout;
    text->setSpacing(16);
    text->addWidget(picture);
    text->addWidget(m_message, 1);

    m_ok->setDefault(true);
    m_detailsButton->setCheckable(true);
    // With autoDefault off the details button never becomes the default, so Enter still presses OK
    // after the details button has had focus.
    m_detailsButton->setAutoDefault(false);
    // Stays hidden until ask is given non-empty details.
    m_detailsButton->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_detailsButton);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    m_details->setReadOnly(true);
    m_details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Five line spacings plus the frame and the document margin on both sides; for example,
    // spacing 17, frame 1 and margin 4 give 85 + 2 + 8 = 95 pixels.
    m_details->setFixedHeight(m_details->fontMetrics().lineSpacing() * DetailsLines
                              + 2 * m_details->frameWidth() + int(2 * m_details->document()->documentMargin()));
    m_details->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    // Stretch 1 gives the message row any spare height.
    layout->addLayout(text, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_details);

    connect(m_ok, &QPushButton::clicked, this, &ConfirmDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_detailsButton, &QPushButton::toggled, this, &ConfirmDialog::showDetails);
    setFixedWidth(DialogWidth);
    // Sets the first height once every widget is in the layout.
    fitHeight();
}

void ConfirmDialog::ask(const QString &caption, const QString &message, int pendingAction, const QString &details)
{
    setWindowTitle(caption);
    m_message->setText(message);
    m_details->setPlainText(details);
    // Each ask shows the button only when there are details, unchecks it and folds the details, so
    // details opened in an earlier question do not stay open.
    m_detailsButton->setVisible(!details.isEmpty());
    m_detailsButton->setChecked(false);
    showDetails(false);
    // Stored before the dialog shows, so confirm finds the action when OK is pressed.
    m_pendingAction = pendingAction;
    // show rather than exec: ask returns at once, and the answer arrives through confirm's
    // signals.
    show();
    raise();
    activateWindow();
}

QString ConfirmDialog::message() const { return m_message->text(); }

QString ConfirmDialog::details() const { return m_details->toPlainText(); }

void ConfirmDialog::setButtonTexts(const QString &ok, const QString &cancel)
{
    m_ok->setText(ok);
    m_cancel->setText(cancel);
}

void ConfirmDialog::setDetailsButtonText(const QString &text) { m_detailsButton->setText(text); }

void ConfirmDialog::showDetails(bool shown)
{
    m_details->setVisible(shown);
    fitHeight();
}

void ConfirmDialog::fitHeight()
{
    QLayout *layout = this->layout();
    // activate recomputes the layout now, so the details just shown or hidden count in the height
    // measured below.
    layout->activate();
    // The word-wrapped message gives the layout a height-for-width, so the height needed at
    // DialogWidth is used; otherwise the layout's size hint is used.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(DialogWidth)
                                                   : layout->totalSizeHint().height();
    // A short message still gets the full FoldedHeight.
    setFixedHeight(qMax(FoldedHeight, needed));
}

void ConfirmDialog::confirm()
{
    accept();
    // For NoAction and AcknowledgeAction, OK only closes the dialog.
    switch (m_pendingAction) {
    case NewAction:
        emit newConfirmed();
        // After New or Clear Channels is carried out, the action falls back to AcknowledgeAction,
        // so a second OK without a new ask emits nothing.
        m_pendingAction = AcknowledgeAction;
        break;
    case ClearChannelsAction:
        emit clearChannelsConfirmed();
        m_pendingAction = AcknowledgeAction;
        break;
    default:
        break;
    }
}
