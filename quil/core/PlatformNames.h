#pragma once

// The platform stand-in lives in namespace quil_platform. The library's code writes the stand-in's
// names unqualified, and brings them into namespace quil one by one, never by a using-directive: a
// directive would make every platform name visible as if it were declared globally, so a host's
// own global `URL`, `UUID` or `UIView` would turn ambiguous inside the library's headers.
//
// This file lists the platform's classes and enumerations the library uses, each declared ahead
// (so this header includes nothing) and then brought in: a name the library starts to use gets one
// line in each list. The few names that cannot be declared ahead (type aliases such as CGFloat,
// the function `print`) are brought in at the end of their own platform header instead.
// `scripts/check-platform-names` (one of the tests) fails and names the file and line when a
// platform name the library uses is in neither place. Where the library declares a name of its own
// (`toString`, `rawValue`), the platform's is not brought in; calls find it through their
// arguments. A host may write `quil::URL` as well as `quil_platform::URL`; the window a host shows
// the screens in (`quil::UIWindow`) is listed for the hosts, though the library never names it.

namespace quil_platform {
template <typename T>
class Lazy;
class ActionTarget;
class AMShimmer;
class Bundle;
class CAGradientLayer;
class CALayer;
struct CGColor;
struct CGPoint;
struct CGRect;
struct CGSize;
class CharacterSet;
class Console;
class ControlAttributes;
class CosmosView;
struct DataResponse;
class DefaultsValue;
class DLRadioButton;
class DropDown;
class FormTextField;
class HTTPHeaders;
enum class HTTPMethod;
class HTTPSession;
class ImageLoadError;
class ImageSlideshow;
struct IndexPath;
class InputValidator;
class LayoutLoader;
class LayoutValue;
class NetworkError;
enum class NSTextAlignment;
class NumberFormatter;
class ParameterEncoding;
class ParameterValue;
class Reachability;
class ReadMoreTextView;
class RunLoop;
class Runtime;
class SDWebImageSource;
class SearchTextField;
struct SearchTextFieldItem;
struct SearchTextFieldTheme;
class SVProgressHUD;
class TextUtilities;
class UIActivityIndicatorView;
enum class UIActivityIndicatorViewStyle;
class UIApplication;
class UIBarButtonItem;
enum class UIBarButtonItemStyle;
class UIBarItem;
enum class UIBarMetrics;
class UIButton;
enum class UICollectionElementCategory;
class UICollectionReusableView;
class UICollectionView;
class UICollectionViewCell;
class UICollectionViewDataSource;
class UICollectionViewDelegate;
class UICollectionViewDelegateFlowLayout;
class UICollectionViewFlowLayout;
class UICollectionViewLayout;
class UICollectionViewLayoutAttributes;
enum class UICollectionViewScrollPosition;
class UIColor;
enum class UIControlContentHorizontalAlignment;
enum class UIControlEvents;
enum class UIControlState;
class UIDevice;
struct UIEdgeInsets;
class UIFont;
enum class UIFontWeight;
class UIImage;
enum class UIImageOrientation;
class UIImageView;
class UIKitRuntime;
class UILabel;
enum class UIModalPresentationStyle;
class UINavigationController;
class UINavigationItem;
class UIRefreshControl;
class UISegmentedControl;
enum class UISemanticContentAttribute;
class UITableView;
class UITableViewCell;
class UITableViewDataSource;
class UITableViewDataSourcePrefetching;
class UITableViewDelegate;
enum class UITableViewRowAnimation;
enum class UITextBorderStyle;
class UITextField;
class UITextFieldDelegate;
enum class UITextFieldViewMode;
class UITextView;
enum class UIUserInterfaceLayoutDirection;
class UIView;
class UIViewController;
class UIWindow;
class URL;
class URLReference;
struct URLRequest;
class UserDefaults;
class UUID;
struct Validation;
struct VKEntryViewStyle;
class VKPinCodeView;
}  // namespace quil_platform

namespace quil {
using quil_platform::ActionTarget;
using quil_platform::AMShimmer;
using quil_platform::Bundle;
using quil_platform::CAGradientLayer;
using quil_platform::CALayer;
using quil_platform::CGColor;
using quil_platform::CGPoint;
using quil_platform::CGRect;
using quil_platform::CGSize;
using quil_platform::CharacterSet;
using quil_platform::Console;
using quil_platform::ControlAttributes;
using quil_platform::CosmosView;
using quil_platform::DataResponse;
using quil_platform::DefaultsValue;
using quil_platform::DLRadioButton;
using quil_platform::DropDown;
using quil_platform::FormTextField;
using quil_platform::HTTPHeaders;
using quil_platform::HTTPMethod;
using quil_platform::HTTPSession;
using quil_platform::ImageLoadError;
using quil_platform::ImageSlideshow;
using quil_platform::IndexPath;
using quil_platform::InputValidator;
using quil_platform::LayoutLoader;
using quil_platform::LayoutValue;
using quil_platform::Lazy;
using quil_platform::NetworkError;
using quil_platform::NSTextAlignment;
using quil_platform::NumberFormatter;
using quil_platform::ParameterEncoding;
using quil_platform::ParameterValue;
using quil_platform::Reachability;
using quil_platform::ReadMoreTextView;
using quil_platform::RunLoop;
using quil_platform::Runtime;
using quil_platform::SDWebImageSource;
using quil_platform::SearchTextField;
using quil_platform::SearchTextFieldItem;
using quil_platform::SearchTextFieldTheme;
using quil_platform::SVProgressHUD;
using quil_platform::TextUtilities;
using quil_platform::UIActivityIndicatorView;
using quil_platform::UIActivityIndicatorViewStyle;
using quil_platform::UIApplication;
using quil_platform::UIBarButtonItem;
using quil_platform::UIBarButtonItemStyle;
using quil_platform::UIBarItem;
using quil_platform::UIBarMetrics;
using quil_platform::UIButton;
using quil_platform::UICollectionElementCategory;
using quil_platform::UICollectionReusableView;
using quil_platform::UICollectionView;
using quil_platform::UICollectionViewCell;
using quil_platform::UICollectionViewDataSource;
using quil_platform::UICollectionViewDelegate;
using quil_platform::UICollectionViewDelegateFlowLayout;
using quil_platform::UICollectionViewFlowLayout;
using quil_platform::UICollectionViewLayout;
using quil_platform::UICollectionViewLayoutAttributes;
using quil_platform::UICollectionViewScrollPosition;
using quil_platform::UIColor;
using quil_platform::UIControlContentHorizontalAlignment;
using quil_platform::UIControlEvents;
using quil_platform::UIControlState;
using quil_platform::UIDevice;
using quil_platform::UIEdgeInsets;
using quil_platform::UIFont;
using quil_platform::UIFontWeight;
using quil_platform::UIImage;
using quil_platform::UIImageOrientation;
using quil_platform::UIImageView;
using quil_platform::UIKitRuntime;
using quil_platform::UILabel;
using quil_platform::UIModalPresentationStyle;
using quil_platform::UINavigationController;
using quil_platform::UINavigationItem;
using quil_platform::UIRefreshControl;
using quil_platform::UISegmentedControl;
using quil_platform::UISemanticContentAttribute;
using quil_platform::UITableView;
using quil_platform::UITableViewCell;
using quil_platform::UITableViewDataSource;
using quil_platform::UITableViewDataSourcePrefetching;
using quil_platform::UITableViewDelegate;
using quil_platform::UITableViewRowAnimation;
using quil_platform::UITextBorderStyle;
using quil_platform::UITextField;
using quil_platform::UITextFieldDelegate;
using quil_platform::UITextFieldViewMode;
using quil_platform::UITextView;
using quil_platform::UIUserInterfaceLayoutDirection;
using quil_platform::UIView;
using quil_platform::UIViewController;
using quil_platform::UIWindow;
using quil_platform::URL;
using quil_platform::URLReference;
using quil_platform::URLRequest;
using quil_platform::UserDefaults;
using quil_platform::UUID;
using quil_platform::Validation;
using quil_platform::VKEntryViewStyle;
using quil_platform::VKPinCodeView;
}  // namespace quil
