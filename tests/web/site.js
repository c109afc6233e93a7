// A plain file server for the packed site, under a path of its own, on which downloads can be made to fail. Like
// most servers, it answers a request for the rest of a file from a given byte.

import { once } from 'node:events';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

export const BUILD = process.env.KOLVANE_BUILD ?? 'build';
export const FOLDER = join(BUILD, 'web');
const PREFIX = '/some/path/';
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

export class Site {
  served = []; // the files that were asked for, in order
  // May answer in the server's place, or leave the request hanging, by returning true. The response's headers
  // are set, to be sent with its first byte.
  intercept = (/* file, response, body, request */) => false;

  static async start() {
    if (!existsSync(FOLDER)) throw new Error(`there is no ${FOLDER}; run make web`);
    const site = new Site();
    site.server = createServer((request, response) => site.#answer(request, response));
    await once(site.server.listen(0, '127.0.0.1'), 'listening');
    site.url = `http://127.0.0.1:${site.server.address().port}${PREFIX}`;
    return site;
  }

  close() {
    this.server.close();
    this.server.closeAllConnections();
  }

  #answer(request, response) {
    const { url, headers } = request;
    const file = url.slice(PREFIX.length) || 'index.html';
    if (!url.startsWith(PREFIX) || !existsSync(join(FOLDER, file))) return response.writeHead(404).end();
    const whole = readFileSync(join(FOLDER, file));
    const tag = `"${statSync(join(FOLDER, file)).mtimeMs}-${whole.length}"`;
    const from = Number(headers.range?.match(/^bytes=(\d+)-$/)?.[1] ?? 0);
    const ranged = from > 0 && from < whole.length && (headers['if-range'] ?? tag) === tag;
    const body = ranged ? whole.subarray(from) : whole;
    response.statusCode = ranged ? 206 : 200;
    response.setHeader('Content-Type', TYPES[extname(file)] ?? 'application/octet-stream');
    response.setHeader('Accept-Ranges', 'bytes');
    response.setHeader('ETag', tag);
    if (ranged) response.setHeader('Content-Range', `bytes ${from}-${whole.length - 1}/${whole.length}`);
    if (this.intercept(file, response, body, request)) return;
    this.served.push(file);
    response.end(body);
  }
}
