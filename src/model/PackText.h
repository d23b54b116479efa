#pragma once

#include <QHash>
#include <QString>

// The numbers of a language pack's texts, named by what each text is for.
// The numbers are those of the packs; a number not listed is not used.
namespace PackText {
enum : int {
    // About box and dialogs
    AboutCommand = 1, // followed by "..."; also the About box's title
    CloseButton = 2,  // the About box's and the transfer window's
    AboutLine1 = 3,
    AboutLine2 = 4,
    AboutLine3 = 5,
    AboutLine4 = 6,
    OkButton = 7,
    CancelButton = 8, // also the transfer window's stop button

    // Menus, commands and page tabs
    FileMenu = 9,
    EditMenu = 10,
    OptionsMenu = 11,
    HelpMenu = 12,
    NewCommand = 13,
    OpenCommand = 14,
    SaveCommand = 15,
    ExitCommand = 16,
    ReadCommand = 17,
    WriteCommand = 18,
    ChannelEditPage = 19,
    OptionsPage = 20,     // also the group "基本功能"
    OtherFunctionsPage = 21,
    PortMenu = 22,
    LanguageMenu = 23,
    SkinMenu = 24,

    // Channel table headings and the single-channel page
    ChannelHeading = 25,
    RxFreqHeading = 26,
    RxToneHeading = 27,
    TxFreqHeading = 28,
    TxToneHeading = 29,
    PowerHeading = 30,
    ScanAddHeading = 31,
    BusyLockCaption = 32,

    // Value words
    OffText = 34,
    OnText = 35,
    HighText = 36,
    LowText = 37,

    // Options page
    Squelch = 38,
    PowerSave = 39,
    Tot = 40,
    Beep = 41,
    Alarm = 42,
    ScanKind = 43,
    VoxSql = 45,
    VoxDelay = 46,
    VoxRx = 47,
    MinuteUnit = 48, // follows the digit of each time-out entry

    // The transfer window's start button
    ReadButton = 53,
    WriteButton = 54,

    // Language commands
    ChineseCommand = 56,
    EnglishCommand = 57,

    // Messages
    WarningCaption = 58,
    PortErrorText = 59,
    TransferErrorText = 60,
    StatusText = 61,
    ConfirmCaption = 62,
    ConfirmText = 64,

    // Channel page buttons
    MoveUpButton = 65,
    MoveDownButton = 66,
    DeleteButton = 67,

    // Band page
    BandGroup = 70,

    BandwidthHeading = 73,
    WideText = 74,
    NarrowText = 75,
    TailElimCaption = 76,
    VoiceModeCaption = 77,
    CompText = 78,
    ScramblerText = 79,

    // More controls
    AutoAddButton = 80,
    Apo = 81,
    KeyLock = 82,
    Step = 83,
    ExpFreq = 84,
    Band = 85,
    FmEnable = 87,
    Band1 = 88,
    Band2 = 89,
    RxRange = 90,
    TxRange = 91,
    BlueSkin = 93,
    SteelSkin = 94,
    CoffeeSkin = 95,
    ClearButton = 96,
    ToolRead = 97,
    ToolWrite = 98,
    SingleChannelPage = 99, // also its group, its channel label and the Edit-menu command
    SideKeyPage = 100,      // also its group and the Edit-menu command
    AliasHeading = 101,
    MoreHeading = 102,
    Monitor = 103,
    MonitorCtcAndDtmf = 104,
    MonitorCtcOrDtmf = 105,

    // DTMF pages
    DtmfSystem = 106, // the sub-page and its group
    DtmfParameters = 107,
    DigitTime = 108,
    DigitSpace = 109,
    FirstDigit = 110,
    Pretime = 112,
    StarHashDelay = 113,
    AckDecode = 114,
    DtmfSide = 115,
    DisplayPttId = 116,
    PttIdType = 117,
    PttIdBeginOfTx = 118,
    PttIdEndOfTx = 119,
    PttIdBoth = 120,
    CallListGroup = 121,
    CallListNumberHeading = 122,
    CallListCodeHeading = 123,
    DecodeGroup = 124,
    GroupId = 125,
    OwnId = 126,
    AutoReset = 127,
    AutoAck = 128,
    DtmfBeep = 129,
    Strip = 130,
    Stun = 131,
    StunCode = 132,
    StunType = 133,
    StunKill = 134,
    StunStun = 135,

    // Side-key functions
    SideKeyMonitor = 136,
    SideKeyCall = 137,
    SideKeyAlarm = 138,
    SideKey1750Hz = 139,

    StunGroup = 140,
    CommModeMenu = 141,
    SingleHead = 142,
    DualHead = 143,
    PasswordEnable = 145,
    ShowAliasCaption = 146,
    AliasEnable = 147,
    EnStun = 149,
    OpMsgEnable = 150,
    OpenMsg = 151,

    // Texts of the window that came after the first 151 (152-199)
    VirtualRadio = 152,   // the port menu's entry for the built-in virtual radio
    UnreadableTone = 153, // tool tip of a tone list whose stored position it cannot show
    BandsUnknown = 154,   // status bar: a frequency typed while no band range is known
    SaveAsCommand = 155,
    RecentFilesMenu = 156,

    // Undo, clipboard, channel rows and CSV channel lists
    UndoCommand = 200,
    RedoCommand = 201,
    CopyCommand = 202,
    PasteCommand = 203,
    InsertChannel = 204, // the Edit-menu command and the channel page's button
    SortChannels = 205,  // likewise
    ImportCsvCommand = 206,
    ExportCsvCommand = 207,
    UnsavedChangesText = 208,
    InsertRefusedText = 209,
    ImportTitle = 210,
    ImportButton = 211,
    ImportCountText = 212, // %1 channels, %2 rows
    PasteCountText = 213,  // likewise
    CsvFilter = 214,
    LeftOutText = 215, // %1 channels; copy and export name them after it, one a line
    LineHeading = 216,
    ReportedLabel = 217,

    // Transfer outcomes, shown in the transfer window and the status bar
    ChannelsRead = 250,    // %1 channels in use, %2 seconds
    ChannelsWritten = 251, // %1 channels in use, %2 seconds
    ReadCancelled = 252,
    WriteCancelled = 253,
    ReadFailed = 254,  // %1 what went wrong
    WriteFailed = 255, // %1 what went wrong
    FileOpened = 256,  // %1 file name
    FileSaved = 257,   // %1 file name

    // What went wrong, after the port's name or in a failed transfer's line
    PortNotFoundCause = 258,
    PortDeniedCause = 259, // %1 the group that may use the device
    PortInUseCause = 260,
    PortLostCause = 261,
    NoAnswerCause = 262,
    NotAcknowledgedCause = 263,
    BlockRefusedCause = 264,  // %1 block address
    BlockRepeatedCause = 265, // %1 block address
    BlankBandMemoryCause = 266,
    VerifyFailedCause = 273, // %1 block address

    // Warning messages besides 59 and 60, followed by where it happened
    WriteRefusedText = 267,
    ReadUndecodableText = 268,
    FileReadErrorText = 269,
    FileWriteErrorText = 270,
    PackErrorText = 271,
    // The warning dialog's button that shows the failure in full
    DetailsButton = 272,

    // Backups, the write preview and verify
    BackupsCommand = 275,
    BackupsTitle = 276,
    BackupTimeHeading = 277,
    BackupKindHeading = 278,
    BackupChannelsHeading = 279,
    BackupBandHeading = 280,
    BackupFileHeading = 281,
    OpenBackupButton = 282,
    UseBackupButton = 283, // takes the backup for what the radio holds now
    VerifyAfterWriting = 284,
    BackupBeforeWriting = 285,
    WritePreviewTitle = 286,
    ChangeItemHeading = 287,
    ChangeFieldHeading = 288,
    InTheRadioHeading = 289,
    AfterTheWriteHeading = 290,
    PreviewBasisText = 291, // %1 the port
    NothingDiffersText = 292,
    VerifyFailedText = 293,
    ReadBackupFailedText = 294,  // followed by the reason
    WriteBackupFailedText = 295, // followed by the reason
    ImageFileFilter = 296,
    VerifiedText = 297,
    NoBackupsText = 298,
    WriteAnywayButton = 299,
    ReadBackupKind = 310,
    BeforeWriteBackupKind = 311,

    // The transfer log
    KeepTransferLog = 300,
    TransferLogTitle = 301,
    TransferLogOffer = 302,
    TransferLogKeptIn = 303,
    ShowLogButton = 304,
    CopyLogButton = 305,
    SaveLogButton = 306,
    LogFiles = 307,
    LogNotSaved = 308,
    LastTransferLogText = 308,

    Last = 151, // the last of the first texts
    // The highest number a pack may hold: 300-308 are the transfer log's,
    // 310 on the backups'.
    MaxNumber = 349,
};
}

// The texts of one language pack by number, as plain data, with the pack's
// name for messages. A number the pack does not hold reads as an empty text.
struct PackTexts {
    QString name;
    QHash<int, QString> texts;

    QString text(int number) const { return texts.value(number); }
};
