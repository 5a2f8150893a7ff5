#pragma once

#include "update/box_update_host.h"

// What the box update needs of the mirror window beside its poll, gauge and image folder.
class MirrorUpdateHost : public BoxUpdateHost {
public:
    void redrawReadouts() override;
    void showNotice(const OperationEnd& notice) override;
};
