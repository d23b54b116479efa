#pragma once

#include <QWidget>

class LanguagePack;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class RadioConfig;
enum class ListId;
enum class SwitchId;

// Page "功能选项": the radio's function options (group "基本功能") with the
// VOX group, which the single-head cable mode hides.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    explicit OptionsPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const LanguagePack &pack);

private:
    QLabel *addList(QGridLayout *grid, int row, int pair, ListId id, const QString &caption);
    QCheckBox *addSwitch(QGridLayout *grid, int row, int pair, SwitchId id, const QString &caption, int span = 2);
    void showVoxGroup();

    RadioConfig &m_config;
    QGroupBox *m_basicGroup;
    QLabel *m_apoLabel;
    QLabel *m_scanKindLabel;
    QLabel *m_stepLabel;
    QLabel *m_vfoMrLabel;
    QLabel *m_mrFreqLabel;
    QLabel *m_squelchLabel;
    QLabel *m_totLabel;
    QLabel *m_monitorLabel;
    QCheckBox *m_beep;
    QCheckBox *m_keyLock;
    QCheckBox *m_save;
    QCheckBox *m_fmEnable;
    QCheckBox *m_aliasEnable;
    QCheckBox *m_opMsgEnable;
    QCheckBox *m_emg; // stored and saved, never shown
    QLabel *m_openMsgLabel;
    QLineEdit *m_openMsg;
    QCheckBox *m_expFreq;
    QLabel *m_bandLabel;
    QCheckBox *m_passwordEnable;
    QLineEdit *m_password;
    QGroupBox *m_voxGroup;
    QLabel *m_voxSqlLabel;
    QLabel *m_voxDelayLabel;
    QCheckBox *m_voxRx;
};
