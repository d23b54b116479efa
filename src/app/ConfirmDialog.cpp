#include "app/ConfirmDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ConfirmDialog::ConfirmDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_message(new QLabel)
    , m_ok(new QPushButton(QStringLiteral("确定")))
    , m_cancel(new QPushButton(QStringLiteral("取消")))
{
    setWindowTitle(QStringLiteral("警告"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(334, 161);

    auto *picture = new QLabel;
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(side, side));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *text = new QHBoxLayout;
    text->setSpacing(16);
    text->addWidget(picture);
    text->addWidget(m_message, 1);

    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(text, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &ConfirmDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ConfirmDialog::ask(const QString &caption, const QString &message, int pendingAction)
{
    setWindowTitle(caption);
    m_message->setText(message);
    m_pendingAction = pendingAction;
    show();
    raise();
    activateWindow();
}

QString ConfirmDialog::message() const { return m_message->text(); }

void ConfirmDialog::setButtonTexts(const QString &ok, const QString &cancel)
{
    m_ok->setText(ok);
    m_cancel->setText(cancel);
}

void ConfirmDialog::confirm()
{
    accept();
    switch (m_pendingAction) {
    case NewAction:
        emit newConfirmed();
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
