#pragma once

#include <QString>

// The eight language-dependent words that enumerated channel fields hold.
// Fields are compared with them by exact text, so a channel keeps the words
// of the language that was active when it was written.
struct ValueTexts {
    QString OffText;
    QString OnText;
    QString HighText;
    QString LowText;
    QString WideText;
    QString NarrowText;
    QString CompText;
    QString ScramblerText;

    bool operator==(const ValueTexts &o) const
    {
        return OffText == o.OffText && OnText == o.OnText && HighText == o.HighText
            && LowText == o.LowText && WideText == o.WideText && NarrowText == o.NarrowText
            && CompText == o.CompText && ScramblerText == o.ScramblerText;
    }
    bool operator!=(const ValueTexts &o) const { return !(*this == o); }

    // The Simplified Chinese words; tests and headless tools use them.
    static ValueTexts simplifiedChinese();
};
