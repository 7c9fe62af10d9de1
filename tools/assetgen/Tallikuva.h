#pragma once
// Where the stable's background picture puts its horses, in the picture's pixels. The stable
// window covers the rest of the ground with its list panel, price panel and buttons; the
// horses keep to the corner it leaves open, so none shows cut by a control's edge.
namespace assetgen::tallikuva {

struct Ruutu {
    int x, y, leveys, korkeus;
};

// The mare in front and her foal after her.
inline constexpr Ruutu Hevoset[] = {{418, 502, 128, 84}, {558, 534, 72, 50}};

} // namespace assetgen::tallikuva
