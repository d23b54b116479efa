/*
 * Supplies the texts behind MessageTexts::text that report what happened. The active language
 * pack's text for a number comes first. When the pack has none, a built-in text from a fixed table
 * keyed by PackText numbers is used. A pack can therefore override any built-in text, and a number
 * found in neither place gives an empty string.
 */
#include "app/MessageTexts.h"

namespace {

// One row of the fallback table: a PackText number and its UTF-8 text. The text is a plain char
// pointer so the whole table can be constexpr.
struct BuiltInText {
    int number;
    const char *text;
};

// What the window says before a pack gives these texts.
constexpr BuiltInText BuiltInTexts[] = {
    {PackText::KeepTransferLog, "保存通信记录(&L)"},
    {PackText::TransferLogTitle, "通信记录"},
    {PackText::TransferLogOffer, "传输失败。通信记录列出了收发的每一帧及其含义，可帮助查明电缆或电台的问题。"},
    {PackText::TransferLogKeptIn, "记录保存在："},
    {PackText::ShowLogButton, "查看记录"},
    {PackText::CopyLogButton, "复制"},
    {PackText::SaveLogButton, "另存为..."},
    {PackText::LogFiles, "记录文件"},
    {PackText::LogNotSaved, "记录无法保存："},
    {PackText::LeftOutText, "%1 个信道被略去："},
    {PackText::ChannelsRead, "已读出 %1 个信道，用时 %2 秒"},
    {PackText::ChannelsWritten, "已写入 %1 个信道，用时 %2 秒"},
    {PackText::ReadCancelled, "读频已取消"},
    {PackText::WriteCancelled, "写频已取消"},
    {PackText::ReadFailed, "读频失败：%1"},
    {PackText::WriteFailed, "写频失败：%1"},
    {PackText::FileOpened, "已打开 %1"},
    {PackText::FileSaved, "已保存 %1"},
    {PackText::PortNotFoundCause, "找不到该端口"},
    {PackText::PortDeniedCause, "没有权限：请将用户加入 %1 组"},
    {PackText::PortInUseCause, "已被其他程序占用"},
    {PackText::PortLostCause, "端口已断开（写频线被拔出？）"},
    {PackText::NoAnswerCause, "电台无应答"},
    {PackText::NotAcknowledgedCause, "电台未进入编程模式"},
    {PackText::BlockRefusedCause, "数据块 %1 应答异常"},
    {PackText::BlockRepeatedCause, "数据块 %1 多次重试仍无正确应答"},
    {PackText::BlankBandMemoryCause, "电台频段数据为空，未写入任何数据"},
    {PackText::WriteRefusedText, "以下数值无法写入电台："},
    {PackText::ReadUndecodableText, "电台中有本软件无法显示的数值，未做任何更改："},
    {PackText::FileReadErrorText, "无法读取文件："},
    {PackText::FileWriteErrorText, "无法保存文件，原文件保持不变："},
    {PackText::PackErrorText, "无法使用该语言包："},
    {PackText::DetailsButton, "详细信息"},
    {PackText::VerifyFailedCause, "数据块 %1 中的内容与写入的不同"},
    {PackText::BackupsCommand, "备份(&B)..."},
    {PackText::BackupsTitle, "备份"},
    {PackText::BackupTimeHeading, "时间"},
    {PackText::BackupKindHeading, "类型"},
    {PackText::BackupChannelsHeading, "信道数"},
    {PackText::BackupBandHeading, "频段"},
    {PackText::BackupFileHeading, "文件"},
    {PackText::OpenBackupButton, "打开"},
    {PackText::UseBackupButton, "作为对讲机当前内容"},
    {PackText::VerifyAfterWriting, "写入后校验"},
    {PackText::BackupBeforeWriting, "写入前备份"},
    {PackText::WritePreviewTitle, "写入将更改的内容"},
    {PackText::ChangeItemHeading, "项目"},
    {PackText::ChangeFieldHeading, "字段"},
    {PackText::InTheRadioHeading, "对讲机中"},
    {PackText::AfterTheWriteHeading, "写入后"},
    {PackText::PreviewBasisText, "与本程序所知 %1 上对讲机的内容（读出、写入或选定的备份）相比。如已换了对讲机，请先读出。"},
    {PackText::NothingDiffersText, "对讲机中已是这些内容，无需写入。"},
    {PackText::VerifyFailedText, "校验失败：对讲机中的内容与写入的不同。"},
    {PackText::ReadBackupFailedText, "这次读出未能保存备份："},
    {PackText::WriteBackupFailedText, "写入前未能保存备份，未写入任何内容："},
    {PackText::ImageFileFilter, "内存镜像 (*.img)"},
    {PackText::VerifiedText, "已校验：对讲机中的内容与写入的一致"},
    {PackText::NoBackupsText, "还没有备份：每次读出都会保存一份。"},
    {PackText::WriteAnywayButton, "仍然写入"},
    {PackText::ReadBackupKind, "读出"},
    {PackText::BeforeWriteBackupKind, "写入前"},
};

} // namespace

QString MessageTexts::text(int number) const
{
    // An empty pack text counts as missing, so a pack that leaves a number blank still shows the
    // built-in text rather than nothing.
    const QString fromPack = pack.text(number);
    if (!fromPack.isEmpty())
        return fromPack;
    // A linear search of the short table. The first row with a matching number wins, so a later
    // row with the same number would never be seen.
    for (const BuiltInText &row : BuiltInTexts)
        if (row.number == number)
            return QString::fromUtf8(row.text);
    // A number in neither the pack nor the table yields an empty QString.
    return {};
}
