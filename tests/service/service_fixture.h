// What the service's suites share: the add-on's host with a filter service created in its runtime, and
// short ways to read the host's rows and the service's header buttons.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/object.h"
#include "service/n_cst_vandrelmark.h"
#include "tests/support/addon_host.h"

namespace vandrelmark::testing {

using rt::ui::testing::AddOnHost;

class ServiceTest : public ::testing::Test {
  protected:
    // The emp_id of every row the DataWindow shows, in order.
    std::vector<int64_t> ShownIds() {
        std::vector<int64_t> ids;
        for (int64_t r = 1; r <= dw().RowCount(); ++r) {
            auto v = dw().GetItem(r, "emp_id");
            ids.push_back(v && !v->is_null() ? v->integer() : -1);
        }
        return ids;
    }
    // Creates the header buttons of every listed column in one Modify, as switching on does; the
    // DataWindow's answer.
    std::string CreateButtons() {
        std::string cmd;
        for (int32_t n = 1; n <= service_->maxcol(); ++n) {
            cmd += " " + *service_->of_createbutton(n, service_->is_title[n], service_->is_colname[n]);
        }
        return dw().Modify(cmd);
    }
    std::string Describe(const std::string& path) { return dw().Describe(path); }
    rt::dw::DataWindow& dw() { return host_.engine(); }

    AddOnHost host_;
    std::shared_ptr<n_cst_vandrelmark> service_ = rt::ui::Create<n_cst_vandrelmark>();
};

// A service attached to the host, with the columns of the header band listed.
class AttachedServiceTest : public ServiceTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(service_->of_setdw(&host_.dw()), 0);
        ASSERT_EQ(service_->of_getcolumns(), 0);
    }
};

}  // namespace vandrelmark::testing
