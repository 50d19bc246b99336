#pragma once

// The badge stamped on the top-left corner of a native ad: small PNGs in Base64, by the size of the screen.
namespace QorvexaBadges {
// 35 x 18
inline constexpr const char* IconWH480 =
    "iVBORw0KGgoAAAANSUhEUgAAACMAAAASCAYAAADR/2dRAAAAT0lEQVR42mNgQALvWlT+0xszoIOBcARORw0axwwGh8AdRKoGGMAl"
    "jkt++DoG3RJS+cPfMbiiY9Qxo2mGXMcMqqxN10JvRNRPg7MJMVgaVwCi75eVKtNI8gAAAABJRU5ErkJggg==";
// 50 x 25
inline constexpr const char* IconWH720 =
    "iVBORw0KGgoAAAANSUhEUgAAADIAAAAZCAYAAABzVH1EAAAAZUlEQVR42u3YSwoAIAhFURfTUltvW6hpUImBhMl90CQkPIPoI7JJ"
    "q6VHHqIlevMm1K+IBQMkEsRjoTmWGkv9NQZIFsipGa95IECUAAHCHgGSA5LmZAfy4irPwwpIsg+Ir7+Gdj0P94IxcpzH11gAAAAA"
    "SUVORK5CYII=";
// 60 x 30
inline constexpr const char* IconWH1024 =
    "iVBORw0KGgoAAAANSUhEUgAAADwAAAAeCAYAAABwmH1PAAAAeElEQVR42u3ZwQnAIAyF4QzTUZ3XFdqbFGwgQmt5yR/wIkH8DgET"
    "zZzo7TiVl0VCHbmEz4p9RGfHTmjAmcFVsAP91cH3iORE8gED3gz2Lv3WPmDAP4Ij9QkYMDUMGLAKuNxLC7Ba81CuH2bqwUwLMLNp"
    "fh/4Z1pHXlrRlIvQ+3fXAAAAAElFTkSuQmCC";
}  // namespace QorvexaBadges
