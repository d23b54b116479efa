#pragma once

#include "model/PackText.h"

#include <QString>

// The captions and one-line messages of the confirmation dialog and the status
// bar text, taken from the language pack; empty until a pack is loaded.
struct MessageTexts {
    QString WarningCaption;
    QString PortErrorText;
    QString TransferErrorText;
    QString ConfirmCaption;
    QString ConfirmText;
    QString StatusText;
    // The transfer window's start button for a read and for a write, its
    // close button and the button that stops a run (the dialogs' Cancel);
    // these have built-in texts.
    QString ReadButtonText = QStringLiteral("读出");
    QString WriteButtonText = QStringLiteral("写入");
    QString CloseButtonText = QStringLiteral("关闭");
    QString StopButtonText = QStringLiteral("取消");

    // The active pack, for the texts that say what happened (numbers 250 on).
    PackTexts pack{};
    // Text `number` of the pack; where the pack has none, its built-in text.
    QString text(int number) const;
};
