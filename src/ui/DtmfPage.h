#pragma once

#include "ui/PackCaptions.h"

#include <QWidget>

struct PackTexts;
class CallList;
class QCheckBox;
class QFormLayout;
class QLineEdit;
class QTabWidget;
class RadioConfig;
enum class ListId;
enum class NumberId;
enum class SwitchId;
enum class TextId;

// Page "DTMF": sub-page "系统" (timings, call list, PTT ID) and sub-page "参数"
// (decoding with its remote-stun group).
class DtmfPage : public QWidget {
    Q_OBJECT
public:
    explicit DtmfPage(RadioConfig &config, QWidget *parent = nullptr);

    // Captions from the language pack.
    void applyTexts(const PackTexts &pack);

    void hideCallListEditor();

private:
    QWidget *buildSystemPage();
    QWidget *buildParameterPage();
    void addList(QFormLayout *form, ListId id);
    void addNumber(QFormLayout *form, NumberId id);
    void addSwitch(QFormLayout *form, SwitchId id);
    QLineEdit *addCode(QFormLayout *form, TextId id);

    RadioConfig &m_config;
    CaptionList m_captions;
    QTabWidget *m_subPages;
    QWidget *m_systemPage;
    QWidget *m_parameterPage;
    CallList *m_callList;
};
