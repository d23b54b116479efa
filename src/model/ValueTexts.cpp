/*
 * Builds the Simplified Chinese word set, in ValueTexts field order from OffText to ScramblerText.
 */
#include "ValueTexts.h"

ValueTexts ValueTexts::simplifiedChinese()
{
    return {QStringLiteral("禁用"), QStringLiteral("启用"), QStringLiteral("高功率"),
            QStringLiteral("低功率"), QStringLiteral("宽带"), QStringLiteral("窄带"),
            QStringLiteral("压扩"), QStringLiteral("扰频")};
}
