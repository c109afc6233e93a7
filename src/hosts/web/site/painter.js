// Draws the engine's draw list on the canvas, one canvas pixel to one pixel of the device.

export const FONT = 'Kolvane';

const css = ({ r, g, b }) => `rgb(${r * 255} ${g * 255} ${b * 255})`;
const isWhite = ({ r, g, b }) => r === 1 && g === 1 && b === 1;

export class Painter {
  #canvas;
  #context;
  #scratch = document.createElement('canvas').getContext('2d');
  #pictures;
  #width;
  #height;
  #across = 1; // pixels of the canvas to a unit of the draw list

  // The draw list is laid out on `width` by `height`.
  constructor(canvas, pictures, width, height) {
    this.#canvas = canvas;
    this.#context = canvas.getContext('2d');
    this.#pictures = pictures;
    this.#width = width;
    this.#height = height;
  }

  // Where a touch lies in the draw list's coordinates.
  pointOf({ clientX, clientY }) {
    const { scale, left, top } = this.#fit();
    return { x: (clientX - left) / scale, y: (clientY - top) / scale };
  }

  // Every picture of the list must be decoded.
  draw(list) {
    this.#matchScreen();
    const context = this.#context;
    context.globalAlpha = 1;
    context.fillStyle = 'black';
    context.fillRect(0, 0, this.#width, this.#height);
    for (const item of list) {
      const { x, y, width, height } = item.rect;
      context.globalAlpha = item.colour.a;
      context.fillStyle = css(item.colour);
      if (item.kind === 'fill') context.fillRect(x, y, width, height);
      else if (item.kind === 'picture') this.#drawPicture(item);
      else this.#drawText(item);
    }
  }

  // Where the style sheet's `object-fit: contain` puts the picture.
  #fit() {
    const box = this.#canvas.getBoundingClientRect();
    const scale = Math.min(box.width / this.#width, box.height / this.#height);
    return {
      scale,
      left: box.left + (box.width - this.#width * scale) / 2,
      top: box.top + (box.height - this.#height * scale) / 2,
    };
  }

  #matchScreen() {
    const density = this.#fit().scale * devicePixelRatio;
    const width = Math.round(this.#width * density);
    const height = Math.round(this.#height * density);
    if (this.#canvas.width !== width || this.#canvas.height !== height) {
      Object.assign(this.#canvas, { width, height });
    }
    this.#across = width / this.#width;
    this.#context.setTransform(this.#across, 0, 0, height / this.#height, 0, 0);
    this.#context.imageSmoothingQuality = density < 1 ? 'medium' : 'low'; // only much shrinking needs more
  }

  #drawPicture({ content, colour, rect, part }) {
    const context = this.#context;
    const bitmap = this.#pictures.get(content);
    const places = this.#placesOf(bitmap, rect, part);
    if (isWhite(colour)) return context.drawImage(bitmap, ...places);

    // A canvas cannot tint what is partly clear. So: cut the picture's shape out, then add its tinted light.
    context.globalCompositeOperation = 'destination-out';
    context.drawImage(bitmap, ...places);
    context.globalCompositeOperation = 'lighter';
    context.drawImage(this.#tintedOnBlack(bitmap, colour), ...places);
    context.globalCompositeOperation = 'source-over';
  }

  // Where in the picture, and where on the canvas. A part meets the next on a whole pixel, so that no seam
  // shows between them.
  #placesOf({ width: across, height: down }, { x, y, width, height }, part) {
    const from = [part.x * across, part.y * down, part.width * across, part.height * down];
    if (part.x === 0 && part.y === 0 && part.width === 1 && part.height === 1) return [...from, x, y, width, height];
    const snap = (at) => Math.round(at * this.#across) / this.#across;
    return [...from, snap(x), y, snap(x + width) - snap(x), height];
  }

  #tintedOnBlack(bitmap, colour) {
    const scratch = this.#scratch;
    const { width, height } = bitmap;
    Object.assign(scratch.canvas, { width, height }); // also resets the brush to plain black
    scratch.fillRect(0, 0, width, height);
    scratch.drawImage(bitmap, 0, 0);
    scratch.globalCompositeOperation = 'multiply';
    scratch.fillStyle = css(colour);
    scratch.fillRect(0, 0, width, height);
    return scratch.canvas;
  }

  #drawText({ content, size, alignLeft, rect }) {
    const context = this.#context;
    const measure = (em) => {
      context.font = `${em}px ${FONT}`;
      return context.measureText(content);
    };
    let line = measure(size);
    if (line.width > rect.width) line = measure((size * rect.width) / line.width);
    const x = alignLeft ? rect.x : rect.x + (rect.width - line.width) / 2;
    const baseline = rect.y + (rect.height + line.fontBoundingBoxAscent - line.fontBoundingBoxDescent) / 2;
    context.fillText(content, x, baseline);
  }
}
