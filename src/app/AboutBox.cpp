/*
 * Builds the About dialog: an icon beside four text lines, above a centred button, at a fixed
 * size. The constructor sets the Chinese default texts. applyTexts later replaces the caption, the
 * button and the lines from a text pack, through the label pointers kept in m_lines and m_ok.
 */
#include "app/AboutBox.h"

#include "model/PackText.h"
#include "ui/PackCaptions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("关于..."));
    setWindowModality(Qt::ApplicationModal);

    auto *picture = new QLabel;
    // The current style's computer icon, drawn at 48 by 48 pixels.
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon, nullptr, this).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    // Four texts, one for each slot of m_lines; the loop below runs over m_lines.size(), so a
    // fifth line needs both this list and the array to grow. The last line reports the Qt version
    // found at run time.
    const QString lineTexts[] = {QStringLiteral("ORT-Kestra"), QStringLiteral("手持对讲机写频软件"),
                                 QStringLiteral("版本 1.0"), QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))};
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new QLabel(lineTexts[i]);
        lines->addWidget(m_lines[i]);
    }
    auto *text = new QHBoxLayout;
    text->setSpacing(16);
    text->addWidget(picture);
    text->addLayout(lines, 1);

    // Kept in m_ok so that applyTexts can relabel the button.
    auto *ok = m_ok = new QPushButton(QStringLiteral("Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    // The stretches on both sides keep the button centred.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->addLayout(text);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it, and
    // it refits itself when applyTexts changes the texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::applyTexts(const PackTexts &pack)
{
    setWindowTitle(withoutMnemonic(pack.text(PackText::AboutCommand)) + QStringLiteral("..."));
    m_ok->setText(pack.text(PackText::CloseButton));
    for (size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(pack.text(PackText::AboutLine1 + int(i)));
}
