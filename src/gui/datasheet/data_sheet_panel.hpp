#pragma once

// The data sheet panel `adat_keret` ("Adatlap"): the EDI header values and the header file.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <QGroupBox>
#include <QString>

#include "core/app/app_paths.hpp"
#include "core/datasheet/header_file.hpp"
#include "core/log/log_file.hpp"
#include "gui/dialogs/operator_dialogs.hpp"

class QLineEdit;

namespace vardex::gui {

// The panel's fields by their object names, the header file's control names.
using DataSheetFields = std::map<std::string, QLineEdit*, std::less<>>;

class DataSheetPanel : public QGroupBox {
    Q_OBJECT

public:
    // The band `tx_PBand` stands on the main window's top strip; the header file still carries it.
    // Without these hooks the panel keeps the band itself.
    struct BandAccess {
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };

    DataSheetPanel(OperatorDialogs& dialogs, vardex::AppPaths paths, BandAccess band = {},
                   QWidget* parent = nullptr);

    // The panel's opening step once the own-station check has passed: the own callsign goes into
    // tx_PCall and the own locator into tx_PWWLo, replacing what they held.
    void open_from(const vardex::OwnStation& own);

    // The 33 values as they stand; each date is the text its field shows, unfilled places included.
    vardex::DataSheet data_sheet() const;
    void set_data_sheet(const vardex::DataSheet& sheet);

public Q_SLOTS:
    void data_save_cmd_Click();
    void data_load_cmd_Click();

private:
    // The field of a header-file control; null for the band, which the main window keeps.
    QLineEdit* field_named(std::string_view control) const;
    QString band() const;
    void set_band(const QString& value);

    OperatorDialogs& m_dialogs;
    vardex::AppPaths m_paths;
    BandAccess m_band_access;
    DataSheetFields m_fields;
    QString m_own_band = QStringLiteral("145 MHZ"); // i18n: a band name, as the log keeps it
};

} // namespace vardex::gui
