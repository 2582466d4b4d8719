#pragma once
// Copies between two 16-bit buffers, straight or turned by quarter turns.
// Each visits the source's width x height pixels; the destination must be
// large enough (the same size, or the turned size).
class CPixelBuffer;

void CopyPixels(const CPixelBuffer& src, CPixelBuffer& dst);
// Source (x, y) goes to (H - 1 - y, x), H the source's height.
void CopyRotateCW(const CPixelBuffer& src, CPixelBuffer& dst);
// Source (x, y) goes to (y, W - 1 - x), W the source's width.
void CopyRotateCCW(const CPixelBuffer& src, CPixelBuffer& dst);
// Source (x, y) goes to (W - 1 - x, H - 1 - y).
void CopyRotate180(const CPixelBuffer& src, CPixelBuffer& dst);
