// Control identifiers of VELMFILE's dialogs.
#pragma once

namespace velmfile {

// The information panel and status line of the File Manager.
enum PanelId : int {
    kIdSummaryLine = 1608,
    kIdDocumentText = 1609,
    kIdGibletsLabel = 1610,
    kIdStatusLine = 1611,
};

}  // namespace velmfile
