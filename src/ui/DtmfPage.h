#pragma once

#include <QWidget>

class LanguagePack;
class CallList;
class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class RadioConfig;
enum class ListId;
enum class NumberId;
enum class TextId;

// Page "DTMF": sub-page "系统" (timings, call list, PTT ID) and sub-page "参数"
// (decoding with its remote-stun group).
class DtmfPage : public QWidget {
    Q_OBJECT
public:
    explicit DtmfPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const LanguagePack &pack);

    void hideCallListEditor();

private:
    QWidget *buildSystemPage();
    QWidget *buildParameterPage();
    QLabel *addList(QFormLayout *form, ListId id, const QString &caption);
    QLabel *addNumber(QFormLayout *form, NumberId id, const QString &caption);
    QLabel *addCode(QFormLayout *form, TextId id, const QString &caption, QLineEdit **edit);

    RadioConfig &m_config;
    QTabWidget *m_subPages;
    QWidget *m_systemPage;
    QWidget *m_parameterPage;
    // "系统"
    QGroupBox *m_systemGroup;
    QLabel *m_digitTimeLabel;
    QLabel *m_digitSpaceLabel;
    QLabel *m_firstDigitLabel;
    QLabel *m_pretimeLabel;
    QLabel *m_starHashDelayLabel;
    QCheckBox *m_ackDecode;
    QCheckBox *m_dtmfSide;
    CallList *m_callList;
    QGroupBox *m_pttIdGroup;
    QCheckBox *m_displayPttId;
    QLabel *m_pttIdLabel;
    QLabel *m_botLabel;
    QLabel *m_eotLabel;
    QLineEdit *m_bot;
    QLineEdit *m_eot;
    // "参数"
    QGroupBox *m_decodeGroup;
    QLabel *m_groupLabel;
    QLabel *m_privateLabel;
    QLineEdit *m_private;
    QLabel *m_autoResetLabel;
    QCheckBox *m_autoAck;
    QCheckBox *m_dtmfBeep;
    QCheckBox *m_strip;
    QGroupBox *m_stunGroup;
    QCheckBox *m_enStun;
    QCheckBox *m_stun;
    QLabel *m_stunCodeLabel;
    QLineEdit *m_stunCode;
    QLabel *m_stunTypeLabel;
};
