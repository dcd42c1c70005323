#pragma once

#include "quil/core/PlatformNames.h"
#include "quil/wedding/package-details/WeddingPackageDetialsPresenterProtocol.h"
#include "quil/wedding/package-details/WeddingPackageDetialsViewProtocol.h"

#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

namespace quil {

// One package or product of a wedding provider: a slideshow of its images, its title, a heading
// (package or product details), its price with the currency, its items as bullets and its about
// text. Created without arguments, configured with the package's id by
// WeddingPackageDetialsConfigurator and pushed; its view asks for the package once. Inside a
// bottom sheet it hands its scroll view to the sheet; pushed, there is no sheet to hand it to.
class WeddingPackageDetailsVC : public UIViewController, public WeddingPackageDetialsViewProtocol {
public:
    WeddingPackageDetailsVC();
    // Screens are not made from archives: stops the program.
    [[noreturn]] static std::shared_ptr<WeddingPackageDetailsVC> fromCoder();

    std::string ownerClassName() const override { return "WeddingPackageDetailsVC"; }

    void viewDidLoad() override;

    // Shows nothing.
    void showError(const CustomError& error) override;
    // `details` and `about` aligned left in "en", right in every other language.
    void initialSetup() override;
    void hideSkeleton() override;
    void showSkeleton() override;
    void setImages(const std::vector<std::string>& images) override;
    void packageTitle(const std::string& title) override;
    // The price text, one space, the localised "operation.egp".
    void setPrice(const std::string& price) override;
    void setAbout(const std::string& about) override;
    // "* " and the items, each "|" starting a new bullet line ("\n * ").
    void setDetails(const std::string& details) override;
    // The heading for a package or a product; NONE keeps the layout's text.
    void setType(WeddingDetailsType type) override;
    // The slideshow's tap: its images full screen.
    void didTap();

    // The bullet text `setDetails` shows for `details`.
    static std::string bulleted(const std::string& details);

    std::weak_ptr<UIScrollView> scrollView;
    std::weak_ptr<ImageSlideshow> packageImgs;
    std::weak_ptr<UILabel> packageTitleLbl;
    std::weak_ptr<UILabel> packageDetailsTitleLbl;
    std::weak_ptr<UILabel> price;
    std::weak_ptr<UITextView> details;
    std::weak_ptr<UILabel> about;
    // The slides, in the order of their paths (only appended to).
    std::vector<std::shared_ptr<SDWebImageSource>> sliderImgArr;
    // The screen owns its module.
    std::shared_ptr<WeddingPackageDetialsPresenterProtocol> presenter;

private:
    // The views covered while the package loads, in order.
    std::vector<std::shared_ptr<UIView>> skeletonViews() const;
};

}  // namespace quil
